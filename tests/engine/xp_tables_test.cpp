/*
 * Checks the two lookups behind a level: from a class's exact Portuguese name to its experience
 * table, and from an experience total to the index of the first entry above it, which is the level
 * reached.
 */
#include <gtest/gtest.h>

#include "xp_tables.h"

namespace verolune {
namespace {

TEST(XpTables, ClassesSharingATableGetTheSameOne)
{
    EXPECT_EQ(tableOfClass("Bardo"), &TabXPLadrao);
    EXPECT_EQ(tableOfClass("Ladrão"), &TabXPLadrao);
    EXPECT_EQ(tableOfClass("Paladino"), &TabXPPaladino);
    EXPECT_EQ(tableOfClass("Ranger"), &TabXPPaladino);
}

TEST(XpTables, EveryListedNameHasATable)
{
    for (const auto name : kClassNames) {
        EXPECT_NE(tableOfClass(name), nullptr) << name;
    }
}

TEST(XpTables, NamesAreComparedExactly)
{
    for (const char* text : {"Clerigo", "clérigo", "CLÉRIGO", "Clérigo ", " Clérigo", "", "Cl\xe9rigo", "Mag"}) {
        EXPECT_EQ(tableOfClass(text), nullptr) << text;
    }
}

TEST(XpTables, EveryTableStartsAtZeroAndTheThirdEditionTopsAt190000)
{
    for (const XpTable* table :
        {&TabXPGuerreiro, &TabXPPaladino, &TabXPMago, &TabXPClerigo, &TabXPDruida, &TabXPLadrao, &TabXP3rd}) {
        EXPECT_EQ(table->front(), 0);
    }
    EXPECT_EQ(TabXP3rd[19], 190000);
}

TEST(XpTables, AThresholdBelongsToTheLevelItOpens)
{
    EXPECT_EQ(firstEntryAbove(TabXPMago, 2499), 1);
    EXPECT_EQ(firstEntryAbove(TabXPMago, 2500), 2);
    EXPECT_EQ(firstEntryAbove(TabXP3rd, 190000), 20);
    EXPECT_EQ(firstEntryAbove(TabXP3rd, -1), 0);
}

TEST(XpTables, TheDruidTableNeverGoesPastLevel15)
{
    // Entry 15 is 3500000 and no later one is higher, so the result jumps from 15 to 20, the index
    // past the last entry.
    EXPECT_EQ(firstEntryAbove(TabXPDruida, 3499999), 15);
    EXPECT_EQ(firstEntryAbove(TabXPDruida, 3500000), 20);
}

} // namespace
} // namespace verolune

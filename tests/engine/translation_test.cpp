// The program's languages: which one a user's locales choose, how a text with values is filled,
// what every catalogue entry must keep of its source, and what the form shows in English while it
// converts by the Portuguese names.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_error.h"
#include "main_form.h"
#include "recording_form_view.h"
#include "translation.h"
#include "xp_tables.h"

// The cases name only the variables that are set, as a shell would.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace verolune::design {
namespace {

// Each case's language, and the program's own again afterwards, whatever the case did.
class InLanguage {
public:
    explicit InLanguage(Language language) { setLanguage(language); }
    ~InLanguage() { setLanguage(Language::Portuguese); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

TEST(LanguageFromLocales, TheFirstEnglishOrPortugueseWinsAndPortugueseIsTheDefault)
{
    struct Case {
        std::vector<std::string_view> locales;
        Language expected;
    };
    const Case cases[] = {
        {{"en_US.UTF-8"}, Language::English}, {{"en"}, Language::English}, {{"en-GB"}, Language::English},
        {{"en_GB@euro"}, Language::English}, {{"pt_BR.UTF-8"}, Language::Portuguese}, {{"pt_PT"}, Language::Portuguese},
        {{"fr_FR.UTF-8"}, Language::Portuguese}, {{"C"}, Language::Portuguese}, {{"POSIX"}, Language::Portuguese},
        {{}, Language::Portuguese}, {{"fr-FR", "en-US"}, Language::English}, {{"pt-BR", "en-US"}, Language::Portuguese},
        {{"de", "pt", "en"}, Language::Portuguese},
        {{"english"}, Language::Portuguese}, // a name, not a tag: no language we know
    };
    for (const Case& each : cases) {
        EXPECT_EQ(languageFromLocales(each.locales), each.expected)
            << (each.locales.empty() ? "(none)" : std::string(each.locales.front()));
    }
}

TEST(LanguageFromEnvironment, FollowsGettextsOrder)
{
    struct Case {
        LocaleEnvironment environment;
        Language expected;
    };
    const Case cases[] = {
        {{.lang = "en_US.UTF-8"}, Language::English},
        {{.lang = "pt_BR.UTF-8"}, Language::Portuguese},
        {{.lang = "fr_FR.UTF-8"}, Language::Portuguese},
        {{.lang = "C"}, Language::Portuguese},
        {{}, Language::Portuguese},
        // LC_ALL before LC_MESSAGES before LANG.
        {{.lcAll = "pt_BR.UTF-8", .lcMessages = "en_US.UTF-8", .lang = "en_US.UTF-8"}, Language::Portuguese},
        {{.lcMessages = "en_US.UTF-8", .lang = "pt_BR.UTF-8"}, Language::English},
        // LANGUAGE before them all, its list in order, falling back to the locale.
        {{.language = "en", .lang = "pt_BR.UTF-8"}, Language::English},
        {{.language = "fr:en_GB:pt", .lang = "pt_BR.UTF-8"}, Language::English},
        {{.language = "fr:de", .lang = "en_US.UTF-8"}, Language::English},
        {{.language = "pt_BR:en", .lang = "en_US.UTF-8"}, Language::Portuguese},
        // The C locale takes no translation, LANGUAGE or not.
        {{.language = "en", .lang = "C"}, Language::Portuguese},
        {{.language = "en", .lcAll = "POSIX", .lang = "en_US.UTF-8"}, Language::Portuguese},
        {{.language = "en"}, Language::Portuguese},
        {{.language = "en", .lang = "C.UTF-8"}, Language::English},
    };
    for (const Case& each : cases) {
        const LocaleEnvironment& variables = each.environment;
        EXPECT_EQ(languageFromEnvironment(variables), each.expected)
            << "LANGUAGE=" << variables.language << " LC_ALL=" << variables.lcAll
            << " LC_MESSAGES=" << variables.lcMessages << " LANG=" << variables.lang;
    }
}

TEST(Formatted, FillsEachPlaceholderOnce)
{
    EXPECT_EQ(formatted("'%1' não é um valor", {"12a"}), "'12a' não é um valor");
    EXPECT_EQ(formatted("%2 e %1", {"um", "dois"}), "dois e um");
    // A value is never read as a pattern.
    EXPECT_EQ(formatted("[%1] [%2]", {"%2", "x"}), "[%2] [x]");
    // What is no placeholder stays as it stands.
    EXPECT_EQ(formatted("100% de %3 e %", {"a"}), "100% de %3 e %");
    EXPECT_EQ(formatted("%1", {std::string_view("a\0b", 3)}), std::string("a\0b", 3));
}

TEST(Translated, EnglishFromTheCatalogueAndPortugueseAsItIs)
{
    EXPECT_EQ(translated("Guerreiro", Language::English), "Fighter");
    EXPECT_EQ(translated("Guerreiro", Language::Portuguese), "Guerreiro");
    // Not in the catalogue: shown as the code has it.
    EXPECT_EQ(translated("Texto sem tradução", Language::English), "Texto sem tradução");
    EXPECT_EQ(translated("", Language::English), "");
    const InLanguage english(Language::English);
    EXPECT_EQ(translated("Converter"), "Convert");
}

std::vector<std::string> placeholders(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            found.emplace_back(text.substr(at, 2));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A translation that drops a value, or the designer's "&&", shows something else than its source.
TEST(Catalogue, EveryTranslationKeepsItsSourcesPlaceholdersAndAmpersands)
{
    const auto entries = catalogueEntries(Language::English);
    ASSERT_FALSE(entries.empty()) << "the English catalogue was not compiled in";
    for (const auto& [source, translation] : entries) {
        SCOPED_TRACE(std::string(source));
        EXPECT_FALSE(translation.empty());
        EXPECT_EQ(placeholders(translation), placeholders(source));
        const auto ampersands = [](std::string_view text) { return std::count(text.begin(), text.end(), '&'); };
        EXPECT_EQ(ampersands(translation), ampersands(source));
    }
}

// Converts a Fighter with that XP through the form in a language, as a user picks it from the list.
struct FighterConversion {
    std::vector<std::string> shownClasses;
    std::string convertedClass;
    std::string level;
    std::string xp;
    std::vector<std::string> level20Messages;
};

FighterConversion convertFighter(Language language, const char* xp)
{
    const InLanguage in(language);
    testing::RecordingFormView view;
    MainForm form(view);
    form.created();
    const int fighter = 3;
    view.lists[Component::CB2Cla1].choice = fighter;
    form.chosen(Component::CB2Cla1, fighter);
    form.edited(Component::Edt2Xp1, xp);
    form.clicked(Component::BtnConverter);
    return {view.lists[Component::CB2Cla1].items, form.classText(0), view.texts[Component::Edt3Niv],
        view.texts[Component::Edt3Xp], view.level20Messages};
}

TEST(EnglishForm, ShowsTheClassesInEnglishAndConvertsByTheirPortugueseNames)
{
    const FighterConversion english = convertFighter(Language::English, "12345");
    EXPECT_EQ(english.shownClasses,
        (std::vector<std::string>{"Bard", "Cleric", "Druid", "Fighter", "Thief", "Mage", "Paladin", "Ranger"}));
    EXPECT_EQ(english.convertedClass, "Guerreiro");
    const FighterConversion portuguese = convertFighter(Language::Portuguese, "12345");
    EXPECT_EQ(english.level, portuguese.level);
    EXPECT_EQ(english.xp, portuguese.xp);
    EXPECT_FALSE(english.level.empty());

    EXPECT_EQ(convertFighter(Language::English, "3000000").level20Messages,
        std::vector<std::string>{"Character has already reached level 20.  No calculation needed."});
}

TEST(EnglishForm, ReportsBadValuesInEnglish)
{
    const InLanguage english(Language::English);
    EXPECT_EQ(conversionError(N_("'%1' não é um valor de bônus válido"), "99%").message(),
        "'99%' is not a valid bonus value");
}

} // namespace
} // namespace verolune::design

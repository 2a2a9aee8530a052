/*
 * Returns zero from the one function the DLL exports.
 */
#include "fixture_helper.h"

int fixtureHelperValue()
{
    return 0;
}

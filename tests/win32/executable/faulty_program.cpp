// A Windows program made wrong in the ways the file check looks for: a console program, importing a
// DLL of its own that a user's Windows lacks, with no version information, icon or manifest.
#include "fixture_helper.h"

int main()
{
    return fixtureHelperValue();
}

// A DLL of the test's own, for a program that imports one.
#pragma once

__declspec(dllexport) int fixtureHelperValue();

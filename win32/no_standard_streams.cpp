// The engine's arithmetic library includes <iostream> in its headers, and with it a static object
// that sets up the standard streams at start-up, and so every locale facet of the C++ library:
// three quarters of the program's code, for streams a windowed program never writes to. Linked
// statically, these definitions stand in for the library's, whose object file then stays out.
// Nothing in the Windows edition uses std::cin, std::cout or std::cerr.
#include <ios>

std::ios_base::Init::Init()
{
}

std::ios_base::Init::~Init()
{
}

// A text the command line or a party row gives that the engine must not see. Its message is
// complete, in the program's language, and shown as it is.
#pragma once

#include <stdexcept>

namespace verolune::cli {

class InputError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace verolune::cli

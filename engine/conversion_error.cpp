#include "conversion_error.h"

namespace verolune {

std::string errorReportText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

} // namespace verolune

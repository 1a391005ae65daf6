#include "LispError.h"

namespace lisp {

LispError::LispError(std::string_view location, std::string_view routine, std::string_view message,
                     std::string_view detail)
    : LispError(BuildReport(location, routine, message, detail), Raw{}) {}

std::string LispError::BuildReport(std::string_view location, std::string_view routine,
                                   std::string_view message, std::string_view detail) {
    std::string report;
    if (!location.empty()) {
        report += "line ";
        report += location;
        report += "：";
    }
    if (!routine.empty()) {
        report += "( ";
        report += routine;
        report += " ) ";
    }
    report += message;
    if (!detail.empty()) {
        report += "：";
        report += detail;
    }
    return report;
}

}  // namespace lisp

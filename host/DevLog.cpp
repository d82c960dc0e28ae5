#include "host/DevLog.h"

#include <cstdio>

namespace host {

void DevLog::Write(const std::string& line) {
    lines_.push_back(line);
    if (sink_) {
        sink_(line);
    } else {
        // Not printf: the page's download would pay for all of it, for this one line.
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace host

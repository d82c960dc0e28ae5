#include "host/DevLog.h"

#include <cstdio>

namespace host {

void DevLog::Write(const std::string& line) {
    lines_.push_back(line);
    if (sink_)
        sink_(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace host

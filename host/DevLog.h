#pragma once
// The developer log: stderr natively, the console in the browser. Not the game's
// message log. Tests read the lines back.
#include <functional>
#include <string>
#include <vector>

namespace host {

class DevLog {
public:
    void Write(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    // Where lines go besides being kept; defaults to stderr.
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    const std::function<void(const std::string&)>& sink() const { return sink_; }

private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace host

#pragma once
// Sets an environment variable for one scope and restores it (TZ is read again at both ends).
//
//   const TScopedEnv zone("TZ", "PST8");   // local time is UTC-8 until the end of the scope
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace datecalc {

class TScopedEnv {
public:
    TScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
        ::tzset();
    }
    ~TScopedEnv() {
        if (old_) ::setenv(name_.c_str(), old_->c_str(), 1);
        else ::unsetenv(name_.c_str());
        ::tzset();
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace datecalc

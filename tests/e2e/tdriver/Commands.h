// The subcommands of tdriver: each answers on stdout and throws std::runtime_error on failure.
#pragma once

#include <string>
#include <vector>

#include "Args.h"

namespace tdriver {

struct Command {
    const char* name;
    const char* usage;                      // arguments, shown in the usage text
    std::vector<std::string> flags;         // options that take no value
    std::vector<std::string> valueOptions;  // options followed by a value
    void (*run)(const Args& args);
};

const std::vector<Command>& Commands();

}  // namespace tdriver

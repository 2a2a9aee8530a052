// A scratch file that is gone once closed: what a started program reads or writes in place of a
// pipe, so that nothing can block however much it prints.
#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>

using TemporaryFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

inline TemporaryFile temporaryFile()
{
    TemporaryFile file(std::tmpfile(), &std::fclose);
    if (!file) {
        throw std::runtime_error("no temporary file");
    }
    return file;
}

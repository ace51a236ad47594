#pragma once

#include "tvo/BuildVersion.h"

#include <compare>
#include <string>

namespace tvo {

// A program's version as the build defines it; versions compare part by part, major first.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    auto operator<=>(const ProgramVersion&) const = default;

    // "M.m.r", as the About windows and the files show it.
    std::string text() const
    {
        return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(revision);
    }
};

inline constexpr ProgramVersion gameVersion{build::GameMajor, build::GameMinor, build::GameRevision};
inline constexpr ProgramVersion designerVersion{build::DesignerMajor, build::DesignerMinor, build::DesignerRevision};

} // namespace tvo

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tvo {

// Per-user settings: text values under application, section and key. A section may name a
// nested section with backslashes ("Settings\Rules"). Keys are arbitrary captions and are kept
// exactly, blanks, quotes and slashes included; an empty key is never stored. Lookups are
// case-sensitive.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value, or fallback when the key is absent.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key, const std::string& fallback = {}) const = 0;

    // Stores value under the key, creating section and key as needed.
    virtual void SaveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) = 0;

    // Removes every key of the section; sections nested below it are kept.
    virtual void DeleteSetting(const std::string& application, const std::string& section) = 0;

    // Removes one key; an absent key is no error.
    virtual void DeleteSetting(const std::string& application, const std::string& section,
                               const std::string& key) = 0;

    // Every key of the section with its value, sorted by key.
    virtual std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& application, const std::string& section) const = 0;
};

} // namespace tvo

/*
 * Keeps settings in one ordered map whose key joins application, section and key name. Saving and
 * deleting change that map directly, and the reading methods look at the same map, so a change
 * shows at once. Names are compared exactly, upper and lower case included.
 */
#pragma once

#include "platform/SettingsStore.h"

#include <map>
#include <tuple>

namespace tvo {

// Settings held in memory, for tests: behaves as the file-backed store, and lets a test look at
// or preset values directly.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& fallback = {}) const override
    {
        const auto it = values_.find({application, section, key});
        // The fallback stands in only for a missing value; a stored empty string is returned as it
        // is.
        return it == values_.end() ? fallback : it->second;
    }

    void SaveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override
    {
        // A value without a key name is dropped silently, and nothing already stored changes.
        if (key.empty())
            return;
        values_[{application, section, key}] = value;
    }

    void DeleteSetting(const std::string& application, const std::string& section) override
    {
        std::erase_if(values_, [&](const auto& entry) {
            return std::get<0>(entry.first) == application && std::get<1>(entry.first) == section;
        });
    }

    void DeleteSetting(const std::string& application, const std::string& section,
                       const std::string& key) override
    {
        // Erasing a key that isn't there does nothing.
        values_.erase({application, section, key});
    }

    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& application, const std::string& section) const override
    {
        std::vector<std::pair<std::string, std::string>> result;
        // The map's order makes the pairs come out sorted by key name, not in the order they were
        // saved.
        for (const auto& [id, value] : values_) {
            if (std::get<0>(id) == application && std::get<1>(id) == section)
                result.emplace_back(std::get<2>(id), value);
        }
        return result;
    }

    // Number of values stored under every application and section.
    std::size_t size() const { return values_.size(); }

private:
    using Id = std::tuple<std::string, std::string, std::string>;
    std::map<Id, std::string> values_;
};

} // namespace tvo

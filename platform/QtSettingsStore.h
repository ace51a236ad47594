#pragma once

#include "platform/SettingsStore.h"

#include <QString>

#include <map>
#include <memory>

class QSettings;

namespace tvo {

// Settings in one INI file per application (<folder>/<application>.ini), by default in the
// user's XDG config folder under "Torvalo". Sections "A\B" are the INI groups "A/B". Keys are
// escaped before they reach QSettings, which would read a "/" in a key as a group separator.
// Every write is flushed to disk at once, so a crash loses no setting.
class QtSettingsStore final : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& folder);
    ~QtSettingsStore() override;

    std::string GetSetting(const std::string& application, const std::string& section,
                           const std::string& key, const std::string& fallback = {}) const override;
    void SaveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override;
    void DeleteSetting(const std::string& application, const std::string& section) override;
    void DeleteSetting(const std::string& application, const std::string& section,
                       const std::string& key) override;
    std::vector<std::pair<std::string, std::string>>
    GetAllSettings(const std::string& application, const std::string& section) const override;

    // The INI file that holds the application's settings.
    QString fileName(const std::string& application) const;

private:
    QSettings& settingsOf(const std::string& application) const;

    QString folder_;
    mutable std::map<std::string, std::unique_ptr<QSettings>> files_;
};

} // namespace tvo

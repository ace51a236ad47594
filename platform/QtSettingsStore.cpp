/*
 * Keeps text settings in INI files through one cached QSettings per application. Reads and writes
 * of a single key go through pathOf(), which joins the section's group and the escaped key; whole
 * sections are handled inside beginGroup() and endGroup(). Since the cached object is shared by
 * later calls, each group opened must be closed again, or their paths would be looked up inside
 * it.
 */
#include "platform/QtSettingsStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace tvo {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// QSettings splits keys at "/" (and would keep a "\" only on some systems), so both are
// percent-escaped, and "%" too so that the escape reads back unambiguously.
QString escapedKey(const std::string& key)
{
    QString result;
    for (const QChar c : fromUtf8(key)) {
        if (c == u'%')
            result += u"%25";
        else if (c == u'/')
            result += u"%2F";
        else if (c == u'\\')
            result += u"%5C";
        else
            result += c;
    }
    return result;
}

// Decodes in a single pass, so a decoded "%" never starts another escape: the key "a%2F" is stored
// as "a%252F" and reads back as "a%2F", not as "a/".
std::string unescapedKey(const QString& key)
{
    QString result;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QStringView code = QStringView(key).mid(i, 3);
        if (code == u"%25" || code == u"%2F" || code == u"%5C") {
            result += code == u"%25" ? u'%' : code == u"%2F" ? u'/' : u'\\';
            // Together with the loop's own step this passes the three characters of the escape.
            i += 2;
        } else {
            result += key[i];
        }
    }
    return toUtf8(result);
}

QString groupOf(const std::string& section)
{
    QString group = fromUtf8(section);
    group.replace(u'\\', u'/');
    return group;
}

// Section "A\B" with key "c/d" gives "A/B/c%2Fd"; an empty section puts the key at the top level.
QString pathOf(const std::string& section, const std::string& key)
{
    const QString group = groupOf(section);
    return group.isEmpty() ? escapedKey(key) : group + u'/' + escapedKey(key);
}

// A value edited by hand as a bare list (a, b) reads back as a list; keep its text.
std::string textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return toUtf8(value.toStringList().join(u", "));
    return toUtf8(value.toString());
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Torvalo"))
{
}

QtSettingsStore::QtSettingsStore(const QString& folder) : folder_(folder) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::fileName(const std::string& application) const
{
    return folder_ + u'/' + fromUtf8(application) + QStringLiteral(".ini");
}

// Opens the file's QSettings on first use, also from const readers, which is why the map is
// mutable. The object is held by pointer and stays in the map, so the reference remains valid when
// other applications are added.
QSettings& QtSettingsStore::settingsOf(const std::string& application) const
{
    auto& file = files_[application];
    if (!file)
        file = std::make_unique<QSettings>(fileName(application), QSettings::IniFormat);
    return *file;
}

std::string QtSettingsStore::GetSetting(const std::string& application, const std::string& section,
                                        const std::string& key, const std::string& fallback) const
{
    if (key.empty())
        return fallback;
    const QVariant value = settingsOf(application).value(pathOf(section, key));
    // The fallback is for a key that is absent; one stored with empty text returns that empty
    // text.
    return value.isValid() ? textOf(value) : fallback;
}

void QtSettingsStore::SaveSetting(const std::string& application, const std::string& section,
                                  const std::string& key, const std::string& value)
{
    if (key.empty())
        return;
    QSettings& settings = settingsOf(application);
    settings.setValue(pathOf(section, key), fromUtf8(value));
    settings.sync();
}

void QtSettingsStore::DeleteSetting(const std::string& application, const std::string& section)
{
    QSettings& settings = settingsOf(application);
    settings.beginGroup(groupOf(section));
    // Lists the section's direct keys, so keys of a subsection "A\B" are not in the list for "A".
    // They come in their escaped form and go back to remove() unchanged.
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys)
        settings.remove(key);
    settings.endGroup();
    settings.sync();
}

void QtSettingsStore::DeleteSetting(const std::string& application, const std::string& section,
                                    const std::string& key)
{
    // QSettings::remove() with an empty name clears everything in the current group, so an empty
    // key must not reach it.
    if (key.empty())
        return;
    QSettings& settings = settingsOf(application);
    settings.remove(pathOf(section, key));
    settings.sync();
}

std::vector<std::pair<std::string, std::string>>
QtSettingsStore::GetAllSettings(const std::string& application, const std::string& section) const
{
    QSettings& settings = settingsOf(application);
    settings.beginGroup(groupOf(section));
    std::vector<std::pair<std::string, std::string>> result;
    for (const QString& key : settings.childKeys())
        result.emplace_back(unescapedKey(key), textOf(settings.value(key)));
    settings.endGroup();
    // Orders the pairs by decoded key, whatever their order in the file.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace tvo

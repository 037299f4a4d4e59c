#include "engine/storage/KeyValueStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <charconv>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(fs::path path, const std::string& suffix)
{
    return path += suffix;
}

/// Under a name of its own, so that nothing overwrites what might still be rescued.
void setAside(const fs::path& file)
{
    std::error_code ignored;
    fs::path aside = withSuffix(file, ".damaged");
    for (int n = 2; fs::exists(aside, ignored); ++n)
        aside = withSuffix(file, ".damaged" + std::to_string(n));
    fs::rename(file, aside, ignored);
    log("storage: %s is damaged and is kept as %s", file.c_str(), aside.filename().c_str());
}

std::optional<StoreFormat::Entries> load(const fs::path& file)
{
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return std::nullopt;

    auto entries = StoreFormat::decode(readFile(file).value_or(""));
    if (!entries)
        setAside(file);
    return entries;
}

} // namespace

KeyValueStore::KeyValueStore(const fs::path& folder)
    : m_file(folder / FILE_NAME), m_previousFile(folder / PREVIOUS_FILE_NAME)
{
    if (auto current = load(m_file)) {
        m_values = std::move(*current);
    } else if (auto previous = load(m_previousFile)) {
        log("storage: falling back to %s", m_previousFile.c_str());
        m_values = std::move(*previous);
        m_changed = true;
    }
}

KeyValueStore::~KeyValueStore()
{
    flush();
}

int KeyValueStore::getInt(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void KeyValueStore::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void KeyValueStore::setString(std::string_view key, std::string_view value)
{
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

bool KeyValueStore::flush()
{
    if (!m_changed)
        return true;

    keepPreviousFile();
    m_changed = !writeFileAtomically(m_file, StoreFormat::encode(m_values));
    if (m_changed)
        log("storage: cannot write %s", m_file.c_str());
    return !m_changed;
}

void KeyValueStore::keepPreviousFile() const
{
    // A second name for bytes that are already on the disk costs no write, and the first name is never missing.
    const fs::path temporary = withSuffix(m_previousFile, ".tmp");
    std::error_code error;
    fs::remove(temporary, error);
    fs::create_hard_link(m_file, temporary, error);
    if (error)
        fs::copy_file(m_file, temporary, error);
    if (!error)
        fs::rename(temporary, m_previousFile, error);
}

} // namespace engine

/*
 * Keeps a tally of the stored pictures and deletes the oldest when their total exceeds the budget.
 * The first onStored() reads the folder, and later calls only adjust the tally.
 */
#include "social/avatars/AvatarFolder.h"

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "social/avatars/AvatarFiles.h"

namespace fs = std::filesystem;

void AvatarFolder::onStored(const std::string& fileName)
{
    if (!m_pictures)
        scan();
    count(fileName);
    // The new picture is spared, so one picture may stay even if it alone exceeds the budget.
    while (m_total > BUDGET_BYTES && m_pictures->size() > 1)
        dropOldestBut(fileName);
}

void AvatarFolder::scan()
{
    m_folder = engine::files().getWritablePath();
    m_pictures.emplace();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename();
        if (AvatarFiles::isPictureName(name) && entry.is_regular_file(error))
            count(name);
    }
}

void AvatarFolder::count(const std::string& fileName)
{
    std::error_code error;
    const fs::path path = m_folder / fileName;
    const Picture picture{fs::file_size(path, error), fs::last_write_time(path, error)};
    if (error)
        return;

    // A rewritten picture must not count twice: 30 KB replaced by 20 KB lowers the total by 10 KB.
    if (const auto known = m_pictures->find(fileName); known != m_pictures->end())
        m_total -= known->second.bytes;
    m_pictures->insert_or_assign(fileName, picture);
    m_total += picture.bytes;
}

void AvatarFolder::dropOldestBut(const std::string& fileName)
{
    // The caller makes sure of at least two entries, so one other than fileName is found.
    auto oldest = m_pictures->end();
    for (auto each = m_pictures->begin(); each != m_pictures->end(); ++each) {
        if (each->first != fileName && (oldest == m_pictures->end() || each->second.written < oldest->second.written))
            oldest = each;
    }

    std::error_code error;
    fs::remove(m_folder / oldest->first, error);
    if (error)
        engine::log("avatar could not be removed: %s %s", oldest->first.c_str(), error.message().c_str());
    // Taken off the tally even if the deletion failed, so that the loop in onStored() comes to an
    // end.
    m_total -= oldest->second.bytes;
    m_pictures->erase(oldest);
}

#pragma once

#include "display/gui/notifications/NotificationTypes.h"
#include "engine/core/Ref.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <vector>

class BaseNotificationMessage;
class GameScene;

/// The waiting records of one kind of notification and the pool of messages that show them, as the overlay sees it.
class BaseNotificationProvider {
public:
    struct Kind {
        NotificationMessageLayer layer;
        int poolSize;
        float messageHeight; ///< The room that one message takes in the overlay's budget.
        float weight = 0.5f; ///< Its share in the overlay's draw.
    };

    explicit BaseNotificationProvider(Kind kind);
    virtual ~BaseNotificationProvider() = default;

    /// Makes the pool.
    void init();
    /// Has pool message `index` show a record, as the `order`th message of its layer.
    virtual void initMessage(int index, int order) = 0;

    /// Whether the messages belong on `scene`, or without one, on what is shown now.
    [[nodiscard]] virtual bool canShow(const GameScene* scene) const { return checkMenu(scene); }
    [[nodiscard]] bool hasQueue(const GameScene* scene) const { return getQueueSize() > 0 && canShow(scene); }
    /// Null allows every screen. It starts as the main menu.
    void setMenuLimit(const GameScene* scene) { m_menuLimit = scene; }

    [[nodiscard]] virtual int getQueueSize() const = 0;
    virtual void shuffleQueue() = 0;

    [[nodiscard]] const Kind& kind() const { return m_kind; }
    [[nodiscard]] const std::vector<engine::Ref<BaseNotificationMessage>>& pool() const { return m_pool; }
    [[nodiscard]] int getActiveMessageCount() const;

protected:
    [[nodiscard]] virtual BaseNotificationMessage* createNotification() const = 0;
    [[nodiscard]] bool checkMenu(const GameScene* scene) const;

private:
    Kind m_kind;
    const GameScene* m_menuLimit;
    std::vector<engine::Ref<BaseNotificationMessage>> m_pool;
};

/// A provider with its queue of records, oldest first.
template <typename Record>
class QueueProvider : public BaseNotificationProvider {
public:
    using BaseNotificationProvider::BaseNotificationProvider;

    /// False when the same record is waiting already.
    virtual bool tryAddNotification(const Record& record)
    {
        if (hasTheSameInQueue(record))
            return false;
        m_queue.push_back(record);
        return true;
    }

    /// Takes out the first record that is equal.
    virtual void remove(const Record& record)
    {
        if (const auto found = std::ranges::find(m_queue, record); found != m_queue.end())
            m_queue.erase(found);
    }

    void removeAll() { m_queue.clear(); }

    [[nodiscard]] const std::vector<Record>& queue() const { return m_queue; }
    [[nodiscard]] int getQueueSize() const override { return static_cast<int>(m_queue.size()); }

    void shuffleQueue() override { GameUtils::shuffle(m_queue); }

protected:
    [[nodiscard]] virtual bool hasTheSameInQueue(const Record& record) const
    {
        return std::ranges::find(m_queue, record) != m_queue.end();
    }

    std::vector<Record> m_queue;
};

#include "app/locator_page/name_lookup.h"

#include <QMetaObject>

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace quorvane {

// Where a finished thread posts its answer: nowhere once the lookup object is gone.
struct NameLookup::Mailbox {
    std::mutex mutex;
    NameLookup* owner = nullptr;
};

NameLookup::NameLookup(NameResolver resolver, Done done, QObject* parent)
    : QObject(parent), mailbox_(std::make_shared<Mailbox>()), resolver_(std::move(resolver)), done_(std::move(done))
{
    mailbox_->owner = this;
}

NameLookup::~NameLookup()
{
    // Under the lock: a thread that is posting finishes first, and Qt drops
    // what it posted along with this object.
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->owner = nullptr;
}

namespace {

NameLookupResult Resolve(const NameResolver& resolver, const QString& name)
{
    try {
        return resolver(name);
    } catch (const std::exception& e) {
        return {std::nullopt, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {std::nullopt, QStringLiteral("the lookup failed")};
    }
}

}  // namespace

void NameLookup::Start(const QString& name)
{
    const uint64_t id = ++current_;
    try {
        std::thread([mailbox = mailbox_, resolver = resolver_, name, id] {
            const NameLookupResult result = Resolve(resolver, name);
            std::lock_guard lock(mailbox->mutex);
            if (NameLookup* owner = mailbox->owner) {
                QMetaObject::invokeMethod(
                    owner, [owner, id, name, result] { owner->Deliver(id, name, result); }, Qt::QueuedConnection);
            }
        }).detach();
    } catch (const std::system_error& e) {
        // No thread to be had: the answer comes at once, through the same door.
        QMetaObject::invokeMethod(
            this,
            [this, id, name, why = QString::fromLocal8Bit(e.what())] {
                Deliver(id, name, {std::nullopt, why});
            },
            Qt::QueuedConnection);
    }
}

void NameLookup::Deliver(uint64_t id, const QString& name, const NameLookupResult& result)
{
    if (id == current_ && done_)
        done_(name, result);
}

}  // namespace quorvane

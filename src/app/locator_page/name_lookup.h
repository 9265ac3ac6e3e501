#pragma once
// Host names looked up off the window's thread. Each lookup runs on a detached
// thread of its own: the resolver may take as long as it likes, or never
// answer, and neither the window nor the program's exit waits for it (a pool
// of threads would be joined at exit).

#include "locator/ip_address.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

struct NameLookupResult {
    std::optional<IpAddress> address;  // the first found, IPv4 before IPv6
    QString error;  // why there is none, when the resolver says
};

// Blocks until the name is found or not; called on a thread of its own, so it
// must not touch the window. Tests give slow, failing and silent ones.
using NameResolver = std::function<NameLookupResult(const QString& name)>;

class NameLookup : public QObject {
public:
    // `done` runs on this object's thread, for the lookup last started only.
    using Done = std::function<void(const QString& name, const NameLookupResult& result)>;

    NameLookup(NameResolver resolver, Done done, QObject* parent = nullptr);
    // A lookup under way is forgotten, never waited for.
    ~NameLookup() override;
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    void SetResolver(NameResolver resolver) { resolver_ = std::move(resolver); }

    // Replaces the lookup under way: its answer, when it comes, is dropped.
    void Start(const QString& name);
    // Drops the answer of the lookup under way.
    void Cancel() { ++current_; }

private:
    struct Mailbox;
    void Deliver(uint64_t id, const QString& name, const NameLookupResult& result);

    std::shared_ptr<Mailbox> mailbox_;  // shared with the threads, which outlive this
    NameResolver resolver_;
    Done done_;
    uint64_t current_ = 0;
};

}  // namespace quorvane

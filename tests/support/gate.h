#pragma once
// A gate that threads wait at until the test opens it: a resolver that answers
// late, or never. Shared by pointer, since a waiting thread may outlive the test.

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorvane::test {

class Gate {
public:
    void Pass()
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        opened_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    int Waiting() const
    {
        std::lock_guard lock(mutex_);
        return waiting_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int waiting_ = 0;
};

// Whether every thread that took a copy of `gate` has let go of it: the test
// and `kept` other owners remain.
inline bool OnlyKeptBy(const std::shared_ptr<Gate>& gate, long kept)
{
    return gate.use_count() == 1 + kept;
}

}  // namespace quorvane::test

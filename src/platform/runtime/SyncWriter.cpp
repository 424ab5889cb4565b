#include "platform/runtime/SyncWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace runtime {

namespace {

class Queue {
public:
    Queue()
    {
        pthread_atfork([] { instance().holdBetweenJobs(); }, [] { instance().mutex_.unlock(); },
                       [] { instance().restartInChild(); });
    }

    ~Queue()
    {
        wait();
        {
            const std::scoped_lock lock(mutex_);
            isEnding_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    static Queue& instance()
    {
        static Queue queue;
        return queue;
    }

    void add(SyncWriter::Job job)
    {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            if (!thread_.joinable())
                thread_ = std::thread([this] { run(); });
        }
        changed_.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return jobs_.empty() && !isBusy_; });
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return isEnding_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            SyncWriter::Job job = std::move(jobs_.front());
            jobs_.pop_front();
            isBusy_ = true;
            lock.unlock();
            job();
            lock.lock();
            isBusy_ = false;
            changed_.notify_all();
        }
    }

    /// Before a fork: a job may hold other locks of the storage, which the child would never see released, so the
    /// fork waits until the writer is between jobs, and keeps it there.
    void holdBetweenJobs()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !isBusy_; });
        lock.release();
    }

    /// A forked process has no writer thread, and the parent's jobs are the parent's to do.
    void restartInChild()
    {
        // Left as they are: the thread does not exist here, and the lock was taken by the thread that forked.
        new (&mutex_) std::mutex();
        new (&changed_) std::condition_variable();
        new (&thread_) std::thread();
        jobs_.clear();
        isBusy_ = false;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<SyncWriter::Job> jobs_;
    bool isBusy_ = false;
    bool isEnding_ = false;
    std::thread thread_;
};

} // namespace

void SyncWriter::add(Job job)
{
    Queue::instance().add(std::move(job));
}

void SyncWriter::wait()
{
    Queue::instance().wait();
}

} // namespace runtime

#pragma once
// A watchdog for tests that would hang on a fault: when the guarded scope has not ended within
// its time, the test program says which test hung and ends with a failure, instead of waiting
// for the test runner to give up.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Wachhund {
public:
    Wachhund(std::chrono::seconds frist, std::string was)
        : was_(std::move(was)), thread_([this, frist] { wachen(frist); })
    {
    }
    ~Wachhund()
    {
        {
            std::lock_guard<std::mutex> sperre(m_);
            fertig_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

private:
    void wachen(std::chrono::seconds frist)
    {
        std::unique_lock<std::mutex> sperre(m_);
        if (cv_.wait_for(sperre, frist, [this] { return fertig_; }))
            return;
        std::fprintf(stderr, "Wachhund: %s endete nicht binnen %lld s.\n", was_.c_str(),
                     static_cast<long long>(frist.count()));
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::string was_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::thread thread_; // last: it starts once everything above exists
};

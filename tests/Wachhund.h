#pragma once
// A watchdog for tests that would hang on a fault (a counter that wraps and never reaches its
// end): when the guarded block has not finished after the given seconds, the test program
// reports it and ends with a failure instead of running until the outer time limit.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Wachhund {
public:
    Wachhund(std::string was, std::chrono::seconds frist) : was_(std::move(was))
    {
        frist *= Dehnung;
        faden_ = std::thread([this, frist] {
            std::unique_lock sperre(m_);
            if (!cv_.wait_for(sperre, frist, [this] { return fertig_; })) {
                std::fprintf(stderr, "Wachhund: '%s' hat die Frist überschritten\n", was_.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
    }
    ~Wachhund()
    {
        {
            std::lock_guard sperre(m_);
            fertig_ = true;
        }
        cv_.notify_all();
        faden_.join();
    }
    Wachhund(const Wachhund&) = delete;
    Wachhund& operator=(const Wachhund&) = delete;

private:
    // Under the sanitizers the same work takes several times as long; a hang still never ends,
    // so the watchdog waits longer there, by the factor that stretches ctest's limits too
    // (tests/CMakeLists.txt).
#ifndef KINEMORA_ZEITDEHNUNG
#error "KINEMORA_ZEITDEHNUNG fehlt: die Testprogramme bekommen es von tests/CMakeLists.txt"
#endif
    static constexpr int Dehnung = KINEMORA_ZEITDEHNUNG;
    std::string was_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::thread faden_;
};

#pragma once
// A watchdog for tests of work that must end: when the guarded work has not finished within the
// given time, the test program stops with a failure that names it. The limit lies far above any
// sound run, also under the sanitizers; speed itself is measured in bench/.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Wächter {
public:
    Wächter(std::string was, std::chrono::seconds frist)
        : faden([this, was = std::move(was), frist] {
              std::unique_lock<std::mutex> sperre(mutex);
              if (!signal.wait_for(sperre, frist, [this] { return fertig; })) {
                  std::fprintf(stderr, "Nicht beendet nach %lld s: %s\n", static_cast<long long>(frist.count()),
                               was.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Wächter()
    {
        {
            std::lock_guard<std::mutex> sperre(mutex);
            fertig = true;
        }
        signal.notify_one();
        faden.join();
    }
    Wächter(const Wächter&) = delete;
    Wächter& operator=(const Wächter&) = delete;

private:
    std::mutex mutex;
    std::condition_variable signal;
    bool fertig = false;
    std::thread faden; // last: starts once the members above exist
};

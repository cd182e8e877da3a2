#pragma once
// An event: handlers are connected with verbinden() and called synchronously, in the order
// they were connected, when the event is raised. A handler may connect further handlers,
// disconnect, or raise the same event again while it runs; handlers connected during a raise
// are first called by the next raise.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Plattform {

template <typename... Args>
class Ereignis {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a number with which the handler can be disconnected again.
    std::size_t verbinden(Handler fn)
    {
        handler_.push_back(std::make_shared<Handler>(std::move(fn)));
        return handler_.size() - 1;
    }

    void trennen(std::size_t nummer)
    {
        if (nummer < handler_.size())
            handler_[nummer].reset();
    }

    void trennenAlle()
    {
        for (auto& h : handler_)
            h.reset();
    }

    bool verbunden() const
    {
        for (const auto& h : handler_)
            if (h)
                return true;
        return false;
    }

    void operator()(Args... args) const
    {
        // The handler is held by its own reference while it runs, so it survives being
        // disconnected or the list growing underneath.
        const std::size_t anzahl = handler_.size();
        for (std::size_t i = 0; i < anzahl && i < handler_.size(); ++i) {
            std::shared_ptr<Handler> h = handler_[i];
            if (h)
                (*h)(args...);
        }
    }

private:
    std::vector<std::shared_ptr<Handler>> handler_;
};

} // namespace Plattform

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

    // The list of handlers exists only once one is connected: most events of the many
    // elements of a model are never connected. Copies copy the list.
    Ereignis() = default;
    Ereignis(const Ereignis& anderes) : handler_(kopie(anderes)) {}
    Ereignis& operator=(const Ereignis& anderes)
    {
        if (this != &anderes)
            handler_ = kopie(anderes);
        return *this;
    }
    Ereignis(Ereignis&&) noexcept = default;
    Ereignis& operator=(Ereignis&&) noexcept = default;

    // Returns a number with which the handler can be disconnected again.
    std::size_t verbinden(Handler fn)
    {
        if (!handler_)
            handler_ = std::make_unique<Liste>();
        handler_->push_back(std::make_shared<Handler>(std::move(fn)));
        return handler_->size() - 1;
    }

    void trennen(std::size_t nummer)
    {
        if (handler_ && nummer < handler_->size())
            (*handler_)[nummer].reset();
    }

    void trennenAlle()
    {
        if (handler_)
            for (auto& h : *handler_)
                h.reset();
    }

    bool verbunden() const
    {
        if (handler_)
            for (const auto& h : *handler_)
                if (h)
                    return true;
        return false;
    }

    void operator()(Args... args) const
    {
        // The handler is held by its own reference while it runs, so it survives being
        // disconnected or the list growing underneath.
        // The list is looked at anew for every handler: a handler may replace it.
        const std::size_t anzahl = handler_ ? handler_->size() : 0;
        for (std::size_t i = 0; i < anzahl && handler_ && i < handler_->size(); ++i) {
            std::shared_ptr<Handler> h = (*handler_)[i];
            if (h)
                (*h)(args...);
        }
    }

private:
    using Liste = std::vector<std::shared_ptr<Handler>>;
    static std::unique_ptr<Liste> kopie(const Ereignis& anderes)
    {
        return anderes.handler_ ? std::make_unique<Liste>(*anderes.handler_) : nullptr;
    }
    std::unique_ptr<Liste> handler_;
};

} // namespace Plattform

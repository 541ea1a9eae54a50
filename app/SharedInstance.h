#pragma once
// "One shared instance, created on first use and again after it closes": the window accessor every
// window class uses. The instance is let go of when the window signals `closing`, so a closing window
// is never handed out again even before Qt deletes it.

#include <QPointer>
#include <QWidget>

template <class W>
class SharedInstance {
public:
    // The open instance; a new one is made and opened (Event_Open, where the class has one) when
    // there is none.
    static W* get()
    {
        if (!instance_) {
            W* w = new W();
            w->setAttribute(Qt::WA_DeleteOnClose);
            instance_ = w;
            QObject::connect(w, &W::closing, w, [w] { release(w); });
            if constexpr (requires { w->Event_Open(); })
                w->Event_Open();
            if (instance_ == w && W::kVisibleWhenCreated)
                w->show();
        }
        return instance_;
    }
    // The open instance, or nullptr: never creates one.
    static W* existing() { return instance_; }

private:
    static void release(W* w)
    {
        if (instance_ == w)
            instance_ = nullptr;
    }

    static inline QPointer<W> instance_;
};

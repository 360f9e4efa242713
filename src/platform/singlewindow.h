#pragma once
// One instance per window class. reach() hands out the open instance or
// builds a new one, runs its Event_Open and shows it. A window counts as open
// until its Event_Close has returned; closing destroys it (later, so that a
// window may close itself from inside its own handler). Hiding keeps it.
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace platform {

// True while the application is asking its windows to close for a quit.
bool appQuitting();

// Lets the quit request ask every window before it closes any.
class QuitGuard {
  public:
    virtual ~QuitGuard() = default;
    virtual bool refusesQuit() = 0;
};

// Asks every window whether it refuses to close for a quit; when none does,
// closes them all and quits the application. A refusal leaves every window
// open. Returns whether the quit went ahead.
bool requestQuit();

template <class T, class Base> class SingleWindow : public Base, public QuitGuard {
  public:
    using Base::Base;

    // The open instance, or nullptr. Never creates one.
    static T* current() { return instance_; }
    static bool isOpen() { return instance_ != nullptr; }

    // The open instance, or a new one built, opened and shown.
    static T* reach() {
        if (!instance_) {
            T* w = new T();
            instance_ = w;
            instanceBase_ = w;
            w->setAttribute(Qt::WA_DeleteOnClose);
            static_cast<SingleWindow*>(w)->Event_Open();
            if (instance_ == w) w->show();
        }
        return instance_;
    }

    ~SingleWindow() override {
        if (instanceBase_ == this) forget();
    }

    bool refusesQuit() override { return CancelClose(true); }

  protected:
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    // Return true to refuse closing; appQuitting tells a quit from a close.
    virtual bool CancelClose(bool appQuitting) {
        Q_UNUSED(appQuitting);
        return false;
    }

    void closeEvent(QCloseEvent* e) override {
        if (CancelClose(appQuitting())) {
            e->ignore();
            return;
        }
        Event_Close();
        if (instanceBase_ == this) forget();
        e->accept();
        Base::closeEvent(e);
    }

  private:
    static inline T* instance_ = nullptr;
    // The open instance as this base, taken at reach() while it is whole. By
    // the time this destructor runs the T part is gone, and converting `this`
    // to T* (or instance_ to this base) would no longer be allowed.
    static inline const SingleWindow* instanceBase_ = nullptr;

    static void forget() {
        instance_ = nullptr;
        instanceBase_ = nullptr;
    }
};

} // namespace platform

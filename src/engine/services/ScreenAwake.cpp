#include "engine/services/ScreenAwake.h"

#include "engine/services/Desktop.h"

#include <QCoreApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_ANDROID)
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#elif defined(Q_OS_IOS)
#include <objc/message.h>
#include <objc/runtime.h>
#elif defined(VELTRANE_HAS_DBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

bool held = false;

void AskTheSystem() {
#if defined(Q_OS_WIN)
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED);
#elif defined(Q_OS_ANDROID)
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([] {
        constexpr jint keepScreenOn = 128; // WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON
        const QJniObject activity(QNativeInterface::QAndroidApplication::context());
        activity.callObjectMethod("getWindow", "()Landroid/view/Window;")
            .callMethod<void>("addFlags", "(I)V", keepScreenOn);
    });
#elif defined(Q_OS_IOS)
    using Send = id (*)(id, SEL);
    const id application = reinterpret_cast<Send>(objc_msgSend)(reinterpret_cast<id>(objc_getClass("UIApplication")),
                                                                sel_registerName("sharedApplication"));
    reinterpret_cast<void (*)(id, SEL, BOOL)>(objc_msgSend)(application, sel_registerName("setIdleTimerDisabled:"),
                                                            YES);
#elif defined(VELTRANE_HAS_DBUS)
    // The desktop's screen saver holds the inhibition for as long as this connection to the session bus lasts.
    QDBusMessage inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                                          "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("A game is in progress");
    QDBusConnection::sessionBus().send(inhibit);
#endif
}

} // namespace

void ScreenAwake::Hold() {
    if (held)
        return;
    held = true;
    if (Desktop::IsPresent())
        AskTheSystem();
}

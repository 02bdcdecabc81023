// The object the document's bridge script reaches through the web channel. Private to the
// HTML view; whatever arrives here is checked by the view.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

class THtmlBridgeObject : public QObject
{
    Q_OBJECT

public:
    std::function<void(const QString& Href, const QString& Token)> OnReady;
    std::function<void(const QString& Token, int Handle, const QString& Event, const QVariantMap& Detail)> OnNotify;

    Q_INVOKABLE void documentReady(const QString& Href, const QString& Token)
    {
        if (OnReady)
            OnReady(Href, Token);
    }
    Q_INVOKABLE void notify(const QString& Token, int Handle, const QString& Event, const QVariantMap& Detail)
    {
        if (OnNotify)
            OnNotify(Token, Handle, Event, Detail);
    }
};

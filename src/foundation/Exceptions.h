#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <exception>

// Base of every exception the program raises; carries a user-readable message.
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Index and list errors of the containers.
class EListError : public Exception
{
public:
    using Exception::Exception;
};

// Errors while reading persistent data (filer, files).
class EReadError : public Exception
{
public:
    using Exception::Exception;
};

// A file that cannot be opened, created or written.
class EFileError : public Exception
{
public:
    using Exception::Exception;
};

// A control or the system refused a new resource (an item, a handle).
class EOutOfResources : public Exception
{
public:
    using Exception::Exception;
};

// A printer that cannot be selected or does not do what it was asked.
class EPrinter : public Exception
{
public:
    using Exception::Exception;
};

// The user cancelled the start of a document (the file of the PDF printer); nothing to report.
class EPrintCancelled : public EPrinter
{
public:
    using EPrinter::EPrinter;
};

// A stream that ends early or holds damaged data.
[[noreturn]] inline void ThrowStreamReadError()
{
    throw EReadError(QStringLiteral("Stream-Lesefehler"));
}

// What a print queue's driver offers for one of its options (paper sources, media types),
// read from the driver description the spooler holds for the queue.
#pragma once

#include <QtCore/QString>

#include <vector>

struct TCupsChoice
{
    QString Keyword; // the driver's name of the choice, passed with a job
    QString Text;    // the name shown to the user
};

struct TCupsOption
{
    std::vector<TCupsChoice> Choices;
    QString Default; // keyword of the driver's default, empty when none
};

// The choices of option (e.g. "InputSlot", "MediaType") of the queue; empty when the
// spooler cannot be reached or the driver has no such option.
TCupsOption CupsOptionChoices(const QString& Queue, const char* Option);

#ifndef STANDINSELECTION_H
#define STANDINSELECTION_H

#include <QMap>
#include <optional>

#include "results/selectiondialog.h"

// A kept drive-and-cable selection without its calculator: it holds the texts
// it was accepted with, and its next run either accepts a prepared result or
// is cancelled, leaving the result as it was.
class StandInSelection : public SelectionDialog
{
public:
    explicit StandInSelection(const SelectionResult& result)
    {
        selectionResult = result;
        accepted = true;
    }

    int exec() override
    {
        ++runs;
        accepted = nextAccept.has_value();
        if (accepted)
            selectionResult = *nextAccept;
        nextAccept.reset();
        return accepted ? Accepted : Rejected;
    }

    std::optional<SelectionResult> nextAccept; // empty: the next run is cancelled
    int runs = 0;
};

// A selection result of the given length with the given entries set, the
// others empty as a dialog leaves unused entries.
inline SelectionResult selectionTexts(int count, const QMap<int, QString>& entries)
{
    SelectionResult result;
    for (int i = 0; i < count; ++i)
        result << entries.value(i);
    return result;
}

#endif // STANDINSELECTION_H

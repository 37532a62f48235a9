// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/CatalogueEntry.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace zoot {

class Platform;

// What a change to the folders now shows.
struct CatalogueChanges {
    QStringList names;                   // the image names read again
    QList<CatalogueEntry> entries;       // those of them that are images now
    std::optional<QStringList> pictures; // the pictures, when they were listed again
};

// Reads again the images of the Roms folder that a change named, and lists
// the pictures again, on a thread of a reader slot (ScanThreads.h), so that
// storage that hangs holds no more threads than scans may. Given up, it is
// left to end on its own, holding nothing of its owner's.
class ChangeReads : public QObject {
    Q_OBJECT
public:
    // Starts the reads; nullptr when no reader slot is free or no thread
    // starts, and then nothing is read.
    static std::unique_ptr<ChangeReads> start(const Platform &platform, QStringList names, bool pictures);
    ~ChangeReads() override;

    // The result, once finished has been sent.
    CatalogueChanges result();

signals:
    // Sent once, through the event loop of the thread that started the reads.
    void finished();

protected:
    bool event(QEvent *event) override;

private:
    ChangeReads();
    std::shared_ptr<struct ChangeReadsState> m_state;
};

} // namespace zoot

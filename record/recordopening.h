#pragma once

#include <QString>

namespace sorvex {

class RecordConnection;

// How the record came to be open.
struct RecordOpening
{
    // On the file asked for; otherwise in memory, for this run only.
    bool onDisk = false;
    // What went wrong, for the player, in Japanese; empty when nothing did.
    QString problem;
};

// Opens the record at `path` on `connection` (an empty path: in memory,
// for this run only), creating the file and its
// folder, with the schema brought up to date. Whatever is wrong with the file
// or its folder, the record then opens in memory instead and the file is
// left as it is, or, when it is damaged, moved aside with its -wal and -shm
// files so that a new one can begin. Nothing the file holds is written over.
RecordOpening openRecord(RecordConnection &connection, const QString &path);

} // namespace sorvex

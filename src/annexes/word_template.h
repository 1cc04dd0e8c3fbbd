#pragma once

#include <QString>

class Installation;

// The Word templates of the annexes: the shared copy in the parameter-table
// folder's "rj" folder, and the user's own copy in the year folder's "rj"
// folder, made once and never replaced, so that what the user saved in it
// is kept.
class WordTemplate
{
public:
    enum class Status {
        Ready,         // the local copy exists (made now or before)
        Missing,       // the shared template is not there; nothing was made
        CopyFailed,    // the local copy could not be made
    };

    struct LocalCopy
    {
        Status status;
        QString path; // the local copy's path
    };

    static LocalCopy prepare(const Installation &installation, const QString &fileName);
};

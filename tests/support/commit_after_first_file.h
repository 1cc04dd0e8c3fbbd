#pragma once

#include "generation/remittance_run.h"

#include <functional>
#include <utility>

// Another user of the accounting database, who commits a change once a run
// has written its first file.
class CommitAfterFirstFile : public RunObserver
{
public:
    explicit CommitAfterFirstFile(std::function<void()> commit) : m_commit(std::move(commit)) {}
    void fileFinished(int index, const StatusEntry &, const QList<ErrorLogRow> &) override
    {
        if (index == 0)
            m_commit();
    }

private:
    std::function<void()> m_commit;
};

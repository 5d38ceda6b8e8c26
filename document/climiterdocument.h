#ifndef CLIMITERDOCUMENT_H
#define CLIMITERDOCUMENT_H

// The values of one limiter configuration as the pages show them, the
// configuration file stores them and the command-line tool reads and writes
// them. Plain values only: no widgets and no device access.
class CLimiterDocument
{
public:
    virtual ~CLimiterDocument() = default;
};

#endif // CLIMITERDOCUMENT_H

#ifndef CFIXDEADKEYSONLINUX_H
#define CFIXDEADKEYSONLINUX_H

// Lives on the stack of the entry function for the whole run. It is the place
// for input-method fixes that a desktop may need before the application object
// exists; none is needed with the toolkit's own compose handling, so it does nothing.
class CFixDeadkeysOnLinux
{
public:
    CFixDeadkeysOnLinux() {}
    virtual ~CFixDeadkeysOnLinux() {}
};

#endif // CFIXDEADKEYSONLINUX_H

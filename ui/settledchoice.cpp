#include "ui/settledchoice.h"

void cSettledChoice::Opened(int row)
{
    m_Open = true;
    m_Cancelled = false;
    m_PendingAtOpen = m_Pending;
    m_OpenedAt = row;
}

void cSettledChoice::ClosedUp()
{
    m_Open = false;
    m_Closing = true;
}

cSettledChoice::eStep cSettledChoice::ClosingDone()
{
    // Only a closing's own message settles what the open list chose.
    if (!m_Closing)
        return Nothing;
    m_Closing = false;
    if (m_Cancelled) {
        // Whatever the open list passed is gone; a choice stepped to before
        // it opened still waits.
        m_Cancelled = false;
        m_Pending = m_PendingAtOpen;
        return Revert;
    }
    m_LeftWhileClosing = false;
    return SettleIfPending();
}

cSettledChoice::eStep cSettledChoice::AfterRevert()
{
    if (!m_LeftWhileClosing)
        return Nothing;
    m_LeftWhileClosing = false;
    return SettleIfPending();
}

cSettledChoice::eStep cSettledChoice::FocusLeft()
{
    // A list that loses the focus while open closes without a choice (in
    // either order): what it passed is put back before anything settles.
    if (m_Open || (m_Closing && m_Cancelled)) {
        m_LeftWhileClosing = true;
        return Nothing;
    }
    return SettleIfPending();
}

cSettledChoice::eStep cSettledChoice::Flush()
{
    return SettleIfPending();
}

void cSettledChoice::Discard()
{
    m_Open = false;
    m_Cancelled = false;
    m_Closing = false;
    m_LeftWhileClosing = false;
    m_Pending = false;
    m_Owed = false;
}

void cSettledChoice::StartFrom(int choice)
{
    if (!Busy())
        m_Start = choice;
}

cSettledChoice::eTell cSettledChoice::Tell(bool cancelPressed)
{
    if (!m_Owed)
        return TellNothing;
    if (cancelPressed)
        return TellLater;
    m_Owed = false;
    return TellNow;
}

cSettledChoice::eStep cSettledChoice::SettleIfPending()
{
    if (!m_Pending)
        return Nothing;
    m_Pending = false;
    return Settle;
}

#include "ui/settledchoice.h"

cSettledChoice::eStep cSettledChoice::SelectionChanged()
{
    m_Pending = true;
    return Show;
}

void cSettledChoice::ClosedUp()
{
    m_Closing = true;
}

cSettledChoice::eStep cSettledChoice::ClosingDone()
{
    // Only a closing's own message settles what the open list chose.
    if (!m_Closing)
        return Nothing;
    m_Closing = false;
    return SettleIfPending();
}

cSettledChoice::eStep cSettledChoice::FocusLeft()
{
    return SettleIfPending();
}

cSettledChoice::eStep cSettledChoice::Flush()
{
    return SettleIfPending();
}

void cSettledChoice::Discard()
{
    m_Closing = false;
    m_Pending = false;
    m_Owed = false;
}

void cSettledChoice::StartFrom(int choice)
{
    if (!m_Pending)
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

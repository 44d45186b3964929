# The steps that change the member's session, finished whatever the screens do.
target_sources(velmora_app PRIVATE
    session/account_session.h session/account_session.cpp
)

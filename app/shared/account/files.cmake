# The steps that change the member's session, finished whatever the screens do.
target_sources(velmora_app PRIVATE
    shared/account/account_session.cpp shared/account/account_session.h
)

# The app-wide state of the signed-in member, below every screen: the profile, the active library
# and its categories, what the last sign-in stored.
target_sources(velmora_app PRIVATE
    session/answer_notice.h
    session/category_tile.h
    session/library_context.cpp session/library_context.h
    session/member_account.cpp session/member_account.h
    session/member_session.cpp session/member_session.h
    session/release_info.h
    session/stored_text.cpp session/stored_text.h
)

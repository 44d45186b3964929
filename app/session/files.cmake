# The app-wide state of the signed-in member, below every screen: the profile, the active library
# and the selected main tab.
target_sources(velmora_app PRIVATE
    session/library_context.cpp session/library_context.h
    session/member_session.cpp session/member_session.h
    session/tab_controller.h
)

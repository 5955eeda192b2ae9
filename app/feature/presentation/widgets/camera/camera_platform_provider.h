#pragma once

class CameraPlatform;

// The locator's camera platform; registers the media library's one when nothing else (a test's
// recording fake) was registered first.
CameraPlatform& sharedCameraPlatform();

#pragma once
// Forward declarations of the engine types that other headers name only by pointer or
// reference, so that such a header need not include the engine's full definitions.

namespace engine {

class Animator;
class AudioSource;
struct AudioClip;
class Button;
class Camera;
class Component;
class GameClock;
class GameObject;
class Graphic;
class Image;
class Log;
class RawImage;
struct Rect;
class RectTransform;
class SectorDisc;
class Settings;
class Text;
class Transform;
class World;

}  // namespace engine

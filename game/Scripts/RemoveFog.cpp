#include "game/Scripts/RemoveFog.h"

#include "host/Collider2D.h"
#include "host/Object.h"

// Nothing shows a fog tile again.
void RemoveFog::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.gameObject().tag == "fog") other.gameObject().SetActive(false);
}

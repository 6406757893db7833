"""The asset generator every game's own script builds its library with."""

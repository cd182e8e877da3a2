Liebe Grüße aus dem Urlaub!
Das Wetter ist schön.
Bis bald
